# Empty dependencies file for roadvex.
# This may be replaced when dependencies are built.
