// Gives a module with no sources of its own something to compile.
