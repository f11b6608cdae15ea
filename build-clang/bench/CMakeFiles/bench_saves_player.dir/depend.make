# Empty dependencies file for bench_saves_player.
# This may be replaced when dependencies are built.
