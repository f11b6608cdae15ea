# Empty dependencies file for bench_physics_step.
# This may be replaced when dependencies are built.
