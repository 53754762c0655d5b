- (deal) {~a|b|c}
{deal < 6: -> deal}
