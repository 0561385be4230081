// placeholder until the plain front end lands
