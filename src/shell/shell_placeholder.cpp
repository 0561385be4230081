// placeholder until the shell subsystem lands
