import Vexo

// The country of a store price's currency sign: 1 China, 2 Korea, 3 the United States; nothing for 0.
Icon {
    property int country

    name: country === 1 ? "currency_yuan" : country === 2 ? "currency_exchange" : "attach_money"
    visible: country > 0
}
