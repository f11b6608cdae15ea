# Empty dependencies file for fuzz_record_reader.
# This may be replaced when dependencies are built.
