file(REMOVE_RECURSE
  "libroadvex_content.a"
)
