# Empty dependencies file for bench_audio_mix.
# This may be replaced when dependencies are built.
