# Empty dependencies file for test_content.
# This may be replaced when dependencies are built.
