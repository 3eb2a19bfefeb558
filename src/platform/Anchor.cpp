// Defines one global int with external linkage, set to zero.
int orsolan_platform_anchor = 0;
