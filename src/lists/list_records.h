#pragma once
// Every member-list record and the count table, for readers of the list files.

#include "lists/column_list_records.h"
#include "lists/footing_list_record.h"
#include "lists/girder_list_records.h"
#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "lists/list_counts.h"
#include "lists/slab_list_records.h"
#include "lists/void_list_record.h"
#include "lists/wall_list_record.h"
