# Empty dependencies file for bench_engine_frame.
# This may be replaced when dependencies are built.
