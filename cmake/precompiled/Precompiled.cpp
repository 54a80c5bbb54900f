// Precompiled.cpp - the target that builds the shared precompiled header.
