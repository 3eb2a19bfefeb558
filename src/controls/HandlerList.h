// Declarations of the controls' event handlers.
