# Empty dependencies file for roadvex_engine.
# This may be replaced when dependencies are built.
