// placeholder until the mouse subsystem lands
