file(REMOVE_RECURSE
  "libroadvex_utilities.a"
)
