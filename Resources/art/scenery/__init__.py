"""The places of the game: the six worlds, the boss arena, the title and the chapter map."""
