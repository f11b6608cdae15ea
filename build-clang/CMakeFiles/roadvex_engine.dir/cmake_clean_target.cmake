file(REMOVE_RECURSE
  "libroadvex_engine.a"
)
