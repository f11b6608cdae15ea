# CMake generated Testfile for 
# Source directory: /work/wt/core
# Build directory: /work/wt/core/build-clang
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("apps")
subdirs("tools")
subdirs("tests")
subdirs("bench")
