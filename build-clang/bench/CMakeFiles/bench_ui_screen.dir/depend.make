# Empty dependencies file for bench_ui_screen.
# This may be replaced when dependencies are built.
