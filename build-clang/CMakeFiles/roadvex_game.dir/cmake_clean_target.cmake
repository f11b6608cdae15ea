file(REMOVE_RECURSE
  "libroadvex_game.a"
)
