// Finding the fields that have a role in addressing.
#include "datastore/list_layout.h"

namespace lettrova {

namespace {

using Role = std::optional<FieldDescriptor>;

// Both ZIP types share one role. LocateSpecialFields dereferences the result unchecked, so each
// type in its list needs a case here.
Role* RoleOf(FieldType type) {
    switch (type) {
        case FieldType::State: return &SpecialFields.state;
        case FieldType::Zip:
        case FieldType::ZipPlus4: return &SpecialFields.zip;
        case FieldType::CarrierRoute: return &SpecialFields.carrierRoute;
        case FieldType::FirstFlag: return &SpecialFields.firstFlag;
        case FieldType::SecondFlag: return &SpecialFields.secondFlag;
        case FieldType::City: return &SpecialFields.city;
        case FieldType::DeliveryAddress: return &SpecialFields.deliveryAddress;
        default: return nullptr;
    }
}

// Also true of one that an earlier scan has re-typed, so that scanning twice changes nothing.
bool IsAddressLine(const FieldDescriptor& field) {
    return field.type == FieldType::DeliveryAddress ||
           field.storedType == FieldType::DeliveryAddress;
}

// Searching also changes the screen: each ZipPlus4 field passed on the way is re-typed as Zip, so
// that a search for Zip finds either kind. Types from AlternateAddress upwards match only input
// fields.
FieldDescriptor* FindInRing(Screen& screen, FieldType type) {
    for (FieldDescriptor& field : screen.fields) {
        if (field.type == FieldType::ZipPlus4)
            field.RetypeInMemory(FieldType::Zip);
        if (field.type == type && (type < FieldType::AlternateAddress || field.IsInput()))
            return &field;
    }
    return nullptr;
}

void FillRole(Role& role, Screen& screen, FieldType type) {
    // A role that is already filled is kept, so what the scan found on the screen wins over this
    // search.
    if (role)
        return;
    if (const FieldDescriptor* field = FindFieldByType(screen, type))
        role = *field;
}

}  // namespace

void ScanSpecialFields(Screen& screen) {
    SpecialFields.sameAddressWidth = false;
    FieldDescriptor* firstAddress = nullptr;
    for (FieldDescriptor& field : screen.fields) {
        // The first field of a type takes the role, and a role filled before the scan is left
        // alone.
        if (Role* role = RoleOf(field.type); role != nullptr && !*role)
            *role = field;
        if (!IsAddressLine(field))
            continue;
        if (firstAddress == nullptr) {
            firstAddress = &field;
            continue;
        }
        // A lone address line stays the delivery address. From the second on, the first becomes
        // the alternate and the current one replaces the delivery address, so of three lines the
        // third is delivered to and sameAddressWidth compares the first with the third.
        firstAddress->RetypeInMemory(FieldType::AlternateAddress);
        SpecialFields.alternateAddress = *firstAddress;
        SpecialFields.deliveryAddress = field;
        SpecialFields.sameAddressWidth = firstAddress->width == field.width;
    }
}

void LocateSpecialFields(Screen& screen) {
    ScanSpecialFields(screen);
    for (const FieldType type :
         {FieldType::CarrierRoute, FieldType::Zip, FieldType::State, FieldType::FirstFlag,
          FieldType::SecondFlag, FieldType::DeliveryAddress})
        FillRole(*RoleOf(type), screen, type);
    // Looked up in ListLayout alone, not in the given screen.
    FillRole(SpecialFields.deliveryPoint, ListLayout, FieldType::DeliveryPoint);
}

FieldDescriptor* FindFieldByType(Screen& screen, FieldType type) {
    if (FieldDescriptor* field = FindInRing(screen, type))
        return field;
    // Reached only when the screen has no match; the choice between two address lines below
    // applies to ListLayout alone.
    FieldDescriptor* field = FindInRing(ListLayout, type);
    if (field == nullptr || type != FieldType::DeliveryAddress)
        return field;
    // Of two address lines with just a prompt between them, the second is the one delivered to.
    FieldDescriptor& next = ListLayout.GetField(ListLayout.GetFieldNumber(*field) + 2);
    return next.type == type ? &next : field;
}

}  // namespace lettrova
