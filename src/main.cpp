// Placeholder entry point until the game shell lands.
int main() { return 0; }
