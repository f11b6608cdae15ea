# Empty dependencies file for roadvex-rooms.
# This may be replaced when dependencies are built.
