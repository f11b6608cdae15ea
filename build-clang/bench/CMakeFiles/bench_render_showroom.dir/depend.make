# Empty dependencies file for bench_render_showroom.
# This may be replaced when dependencies are built.
