// placeholder until the graphics subsystem lands
