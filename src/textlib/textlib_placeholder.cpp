// placeholder until the textlib subsystem lands
