# Empty dependencies file for roadvex_content.
# This may be replaced when dependencies are built.
