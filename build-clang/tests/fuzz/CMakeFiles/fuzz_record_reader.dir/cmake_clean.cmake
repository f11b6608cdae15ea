file(REMOVE_RECURSE
  "../../bin/fuzz_record_reader"
  "../../bin/fuzz_record_reader.pdb"
  "CMakeFiles/fuzz_record_reader.dir/FuzzDriver.cpp.o"
  "CMakeFiles/fuzz_record_reader.dir/FuzzDriver.cpp.o.d"
  "CMakeFiles/fuzz_record_reader.dir/RecordReaderFuzz.cpp.o"
  "CMakeFiles/fuzz_record_reader.dir/RecordReaderFuzz.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_record_reader.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
