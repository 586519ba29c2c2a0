"""Picture recipes: each module that has a `sprites()` function contributes what it yields to the bundles."""
