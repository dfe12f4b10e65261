// The layer's whole archive is linked into this program: every symbol it uses must come from it or
// from the layers below.
int main() {
    return 0;
}
