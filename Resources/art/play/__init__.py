"""Everything that stands or moves on the play field."""
