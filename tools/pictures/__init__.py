"""Procedural pictures of the reader: the open book, the splash and the pointer."""
