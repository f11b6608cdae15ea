file(REMOVE_RECURSE
  "libroadvex_testlib.a"
)
