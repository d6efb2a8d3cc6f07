/*
 * Hands the command line to basVistas::Main with true and returns its result.
 */
#include "app/basVistas.h"

int main(int argc, char** argv) {
    return basVistas::Main(argc, argv, true);
}
