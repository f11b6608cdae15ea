# Empty dependencies file for roadvex_testlib.
# This may be replaced when dependencies are built.
