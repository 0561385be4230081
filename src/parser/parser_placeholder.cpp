// placeholder until the parser subsystem lands
