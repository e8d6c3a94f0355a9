export default createOstriloWasm;
