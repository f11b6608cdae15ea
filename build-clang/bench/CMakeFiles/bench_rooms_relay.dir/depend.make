# Empty dependencies file for bench_rooms_relay.
# This may be replaced when dependencies are built.
