# Empty dependencies file for roadvex_soundgen.
# This may be replaced when dependencies are built.
