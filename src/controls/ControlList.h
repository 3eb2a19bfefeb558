// Filled with one ORSOLAN_CONTROL(Kind, Name) line per control.
