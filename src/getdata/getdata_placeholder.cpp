// placeholder until the getdata subsystem lands
