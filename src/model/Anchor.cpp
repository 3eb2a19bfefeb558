// A single global integer with external linkage, initialised to zero.
int orsolan_model_anchor = 0;
