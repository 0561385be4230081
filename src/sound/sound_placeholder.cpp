// placeholder until the sound subsystem lands
