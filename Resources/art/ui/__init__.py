"""The interface: buttons, panels, digits, the loading screen and the pictures that teach the game."""
