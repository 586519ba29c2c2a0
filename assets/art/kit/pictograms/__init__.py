"""The small outlined objects and plain icons that the rules and the interface are written in."""
