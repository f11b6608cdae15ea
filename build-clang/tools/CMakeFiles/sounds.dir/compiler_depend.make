# Empty custom commands generated dependencies file for sounds.
# This may be replaced when dependencies are built.
