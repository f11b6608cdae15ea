# Empty dependencies file for test_utilities.
# This may be replaced when dependencies are built.
