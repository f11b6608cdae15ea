// Placeholder so an empty layer still links.
