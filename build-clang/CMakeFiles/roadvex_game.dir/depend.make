# Empty dependencies file for roadvex_game.
# This may be replaced when dependencies are built.
