# Empty dependencies file for roadvex_utilities.
# This may be replaced when dependencies are built.
