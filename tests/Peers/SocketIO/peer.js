// Prints "port pid", answers "auth" with what it was sent, and obeys the client's "order" events.
const http = require('http').createServer();
const io = require('socket.io')(http, { transports: ['websocket'], pingInterval: 25000, pingTimeout: 60000 });

io.on('connection', socket => {
  socket.conn.on('packet', packet => packet.type === 'ping' && socket.emit('pinged'));
  socket.on('auth', credentials => socket.emit('auth', { result: true, credentials }));
  socket.on('order', (order, argument) => {
    if (order === 'push') socket.emit('msg', argument, 2, () => {});
    if (order === 'junk') socket.conn.write(argument);
    if (order === 'count') socket.emit('count', io.engine.clientsCount);
    if (order === 'drop') socket.conn.transport.socket.terminate();
    if (order === 'kick') socket.disconnect(true);
    if (order === 'freeze') process.kill(process.pid, 'SIGSTOP');
  });
});

http.listen(0, '127.0.0.1', () => console.log(http.address().port, process.pid));
setTimeout(() => process.exit(), 120000);
